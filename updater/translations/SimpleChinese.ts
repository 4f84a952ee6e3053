<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AuthenticateDialog</name>
    <message>
        <location filename="../authenticatedialog.cpp" line="+13"/>
        <source>Dialog</source>
        <translation>身份验证</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please provide the user name and password for the download location</source>
        <translation>请输入下载位置的用户名和密码</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <location filename="../downloader.cpp" line="+92"/>
        <source>Updater</source>
        <translation>更新程序</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Downloading updates</source>
        <translation>正在下载更新</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Time remaining: 0 minutes</source>
        <translation>剩余时间：0 分钟</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+55"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading update package</source>
        <translation>正在下载更新包</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <location line="+32"/>
        <source>Remaining time</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+48"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+20"/>
        <source>Downloading update</source>
        <translation>正在下载更新</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+9"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download complete!</source>
        <translation>下载完成！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer will open separately</source>
        <translation>安装程序将单独打开</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click &quot;OK&quot; to update the installation package</source>
        <translation>点击“确定”更新安装包</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To install the update, you may need to exit the application. This is a mandatory update, and exiting now will close the application.</source>
        <translation>安装更新可能需要退出应用程序。这是强制更新，现在退出将关闭应用程序。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may need to quit the application to install the update.</source>
        <translation>安装更新可能需要退出应用程序。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Click the &quot;Open&quot; button to apply the update.</source>
        <translation>点击“打开”按钮应用更新。</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+43"/>
        <location line="+9"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Unable to find the update package!</source>
        <translation>找不到更新包！</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update package could not be verified.</source>
        <translation>无法验证更新包。</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Update program</source>
        <translation>更新程序</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Are you sure you want to cancel the download? This is a mandatory update, and exiting now will close the application.</source>
        <translation>确定要取消下载吗？这是强制更新，现在退出将关闭应用程序。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to cancel the download?</source>
        <translation>确定要取消下载吗？</translation>
    </message>
    <message>
        <location filename="../downloadtexts.cpp" line="+30"/>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About 1 hour</source>
        <translation>大约 1 小时</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About %1 hours</source>
        <translation>大约 %1 小时</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 minute</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 second</source>
        <translation>1 秒</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 second</source>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>Renlift</name>
    <message>
        <location filename="../installedcopy.cpp" line="+16"/>
        <source>This copy of %1 is installed on the system: it is updated by the package manager or the installer you used, not by Renlift.</source>
        <translation>此 %1 副本安装在系统中：它由您所用的软件包管理器或安装程序更新，而不是由 Renlift 更新。</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <location filename="../updater.cpp" line="+94"/>
        <source>The update address %1 is not an https address, so its answer could not be trusted.</source>
        <translation>更新地址 %1 不是 https 地址，因此无法信任其响应。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The update description could not be fetched: %1</source>
        <translation>无法获取更新说明：%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The update description is not valid.</source>
        <translation>更新说明无效。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update description names no version for this system.</source>
        <translation>更新说明中没有适用于此系统的版本。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The update check could not be completed</source>
        <translation>无法完成更新检查</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Would you like to download the update now?&lt;br /&gt;This is a mandatory update, exiting now will close the application.</source>
        <translation>是否立即下载更新？&lt;br /&gt;这是强制更新，现在退出将关闭应用程序。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would you like to download the update now?</source>
        <translation>是否立即下载更新？</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update Log:</source>
        <translation>更新日志：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 of %2 has been released!</source>
        <translation>%2 %1 版已发布！</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>恭喜！您正在使用最新版本的 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No updates are available for the moment</source>
        <translation>暂无可用更新</translation>
    </message>
</context>
</TS>
